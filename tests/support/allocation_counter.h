// Counts every heap allocation the program makes through operator new, for a test or a
// benchmark that must show that some work touches the heap not at all. Linking it replaces the
// program's operator new, so a binary that uses it should hold nothing else that cares.
#pragma once

// Allocations made so far by the whole program.
long HeapAllocations();
