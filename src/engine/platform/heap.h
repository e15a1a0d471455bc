#pragma once

namespace engine {

/// Has the heap grow in huge pages and keep what is freed. The start touches some 200 MB for the first time,
/// and in small pages the faults take a third of it. Only what is used becomes resident.
void PrepareHeap();

}  // namespace engine
