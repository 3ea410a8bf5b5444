#include "route_search.h"

#include <cstddef>
#include <iostream>
#include <new>

#include "search_steps.h"

namespace knight_route {

PositionQueue::~PositionQueue() {
    while (!isEmpty()) {
        search_steps::freed(pop());
    }
}

void PositionQueue::push(std::int32_t x, std::int32_t y) {
    // Without an entry the square is dropped, and the search goes on with what it has queued.
    auto* const entry = new (std::nothrow) QueueNode(x, y);
    if (entry == nullptr) {
        return;
    }
    if (head == nullptr) {
        head = entry;
    } else {
        tail->next = entry;
    }
    tail = entry;
    search_steps::queued({x, y});
}

Position PositionQueue::pop() {
    QueueNode* const taken = head;
    const Position square{taken->x, taken->y};
    head = taken->next;
    delete taken;
    return square;
}

bool PositionQueue::isEmpty() const {
    return head == nullptr;
}

void findRoute(std::int32_t startX, std::int32_t startY, std::int32_t targetX,
               std::int32_t targetY) {
    distanceGrid[startX][startY] = 0;
    PositionQueue queue;
    queue.push(startX, startY);

    // The queue can run dry before the target is reached only when entries could not be
    // allocated; the search then stops with what it found.
    while (distanceGrid[targetX][targetY] == UNVISITED && !queue.isEmpty()) {
        const Position square = queue.pop();
        search_steps::taken(square);
        const std::int32_t distance = distanceGrid[square.x][square.y] + 1;
        // All eight moves are tried even once the target is reached, so every square they reach
        // keeps its distance in the table.
        for (std::size_t slot = 0; slot < knightMoves.size(); ++slot) {
            const std::int32_t nextX = square.x + knightMoves[slot].x;
            const std::int32_t nextY = square.y + knightMoves[slot].y;
            if (!isOnBoard(nextX) || !isOnBoard(nextY)) {
                search_steps::triedOff(slot, {nextX, nextY});
                continue;
            }
            if (distanceGrid[nextX][nextY] != UNVISITED) {
                search_steps::triedAlready(slot, {nextX, nextY}, distanceGrid[nextX][nextY]);
                continue;
            }
            distanceGrid[nextX][nextY] = distance;
            queue.push(nextX, nextY);
            predecessorGrid[nextX][nextY] = square;
            search_steps::triedReached(slot, {nextX, nextY}, distance, square);
        }
    }
    search_steps::stopped({targetX, targetY}, distanceGrid[targetX][targetY]);

    printRoute(startX, startY, targetX, targetY);
}

void printRoute(std::int32_t startX, std::int32_t startY, std::int32_t targetX,
                std::int32_t targetY) {
    // Predecessors are valid only for squares the search reached; an unreached target has none.
    if (distanceGrid[targetX][targetY] != UNVISITED) {
        Position square{targetX, targetY};
        while (square.x != startX || square.y != startY) {
            square = predecessorGrid[square.x][square.y];
            std::cout << "Jdi na pole: (" << square.x << " ; " << square.y << ")" << std::endl;
        }
    }
    std::cout << std::endl;
}

} // namespace knight_route
