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

// Runs work; false, the user told (ReportShortage, toolarge.h), when it
// failed for want of memory.
bool WithinMemory(const std::function<void()>& work);

}  // namespace wv
