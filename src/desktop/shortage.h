#pragma once
// Work that may run out of memory: a window's load, a report, an export.
// The failed allocation is told to the user, naming the file that was too
// large to read, and the program goes on as it was before the work:
//
//   Window* target = nullptr;
//   if (!WithinMemory([&] { target = &forms::Get<StockInReport>(); })) return;  // told; stay here
//
// What the work had taken goes back on the way out (the tables it read,
// the window half loaded, the preview half filled).
#include <functional>
#include <new>

namespace wv {

// Runs work; false, the user told, when it failed for want of memory.
bool WithinMemory(const std::function<void()>& work);
// Tells the user of a failed allocation: the file too large, when it names
// one.  The memory kept for reuse goes back to the system first.
void TellShortage(const std::bad_alloc& failure);

}  // namespace wv
