#include "route_search.h"

#include <iostream>
#include <new>

namespace knight_route {

PositionQueue::~PositionQueue() {
    while (!isEmpty()) {
        pop();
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
        const std::int32_t distance = distanceGrid[square.x][square.y] + 1;
        // All eight moves are tried even once the target is reached, so every square they reach
        // keeps its distance in the table.
        for (const Position& move : knightMoves) {
            const std::int32_t nextX = square.x + move.x;
            const std::int32_t nextY = square.y + move.y;
            if (!isOnBoard(nextX) || !isOnBoard(nextY) || distanceGrid[nextX][nextY] != UNVISITED) {
                continue;
            }
            distanceGrid[nextX][nextY] = distance;
            queue.push(nextX, nextY);
            predecessorGrid[nextX][nextY] = square;
        }
    }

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
