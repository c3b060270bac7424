#pragma once
// Counts the allocations of this test program between Start and Stop (the global allocation
// functions are replaced for the whole program; outside a count they only allocate).

namespace CountingAllocator {
void Start();
long Stop();
}  // namespace CountingAllocator
