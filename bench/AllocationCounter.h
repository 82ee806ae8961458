#pragma once
// Every operator new of the benchmark program is counted, so a benchmark can show that its
// timed loop allocates nothing.
namespace bench {
long long Allocations();
}
