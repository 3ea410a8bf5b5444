#pragma once

#include <cstdint>

#include "board.h"

namespace knight_route {

// One entry of the search's queue, a heap allocation of its own. It starts at the tail, with no
// entry after it.
struct QueueNode {
    QueueNode(std::int32_t squareX, std::int32_t squareY) : x(squareX), y(squareY) {}

    std::int32_t x;
    std::int32_t y;
    QueueNode* next = nullptr;
};

// A first-in first-out queue of squares that owns its entries: taking an entry frees it, and
// destroying the queue frees every entry still in it.
class PositionQueue {
public:
    PositionQueue() = default;
    ~PositionQueue();
    PositionQueue(const PositionQueue&) = delete;
    PositionQueue& operator=(const PositionQueue&) = delete;
    PositionQueue(PositionQueue&&) = delete;
    PositionQueue& operator=(PositionQueue&&) = delete;

    // Queues (x, y). When its entry cannot be allocated the square is not queued.
    void push(std::int32_t x, std::int32_t y);
    // Takes the oldest square; the queue must not be empty.
    Position pop();
    [[nodiscard]] bool isEmpty() const;

private:
    QueueNode* head = nullptr;
    // Still points at the freed entry once the last one is taken; push looks at head alone.
    QueueNode* tail = nullptr;
};

// Searches breadth-first from the knight's square until the target has a distance, filling
// distanceGrid and predecessorGrid, then prints the route. Expects every distance UNVISITED.
void findRoute(std::int32_t startX, std::int32_t startY, std::int32_t targetX,
               std::int32_t targetY);

// Prints the route from the square before the target back to the knight's square, one line a
// square, then an empty line. A target without a distance gets the empty line alone.
void printRoute(std::int32_t startX, std::int32_t startY, std::int32_t targetX,
                std::int32_t targetY);

} // namespace knight_route
