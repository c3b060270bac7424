#pragma once
// Counts the allocations of a test or benchmark program between Start and Stop. The global
// allocation functions are replaced for the whole program (CountingAllocator.cpp is compiled into
// each program that counts, once); outside a count they only allocate. With ZB_TRACE_ALLOC=1 in
// the environment the stack of every counted allocation goes to standard error.

namespace CountingAllocator {

// What a count takes in.
enum class Take {
    All,        // every form of operator new, the aligned ones included
    Unaligned,  // every form of operator new but the aligned ones
    // Under the address sanitizer every block its allocator hands out, C's malloc included (a
    // drawn frame's library calls); elsewhere as Unaligned.
    Heap,
};

// Resets the count and starts counting.
void Start(Take take = Take::All);
// The count so far; counting goes on.
long Count();
// Stops counting and returns the count.
long Stop();
// Whether ZB_TRACE_ALLOC asks for stacks (callers may print their own markers between them).
bool Tracing();

}  // namespace CountingAllocator
