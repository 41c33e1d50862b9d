#pragma once
// Counter files: one line holding the last number handed out.
//
//   std::string order = TakeNextNumber(files.orderCounter);  // "" on failure
//
// or, where the number is written back only once the record that uses it
// is written: NextNumber under a held DataLock, then WriteCounter.
#include <optional>
#include <string>
#include <vector>

namespace wv {

struct CounterFile {
  const char* fileName;
  const char* startValue;
};
// Every counter of the system with the value clearing all data writes.
const std::vector<CounterFile>& Counters();
// The start value of a counter file, or "0" for a file that is not one.
std::string CounterStart(const std::string& fileName);

// The last value of the counter file (creating it when missing).  A missing
// or empty file gives the counter's start value.  A file that exists but
// cannot be read gives nullopt, having told the user: handing out the start
// value then would hand out numbers already used.  Changes nothing.
std::optional<std::string> ReadCounter(const std::string& fileName);
// Replaces the whole file by the value and CR LF.
bool WriteCounter(const std::string& fileName, const std::string& value);
// The value after a counter text: its number plus one, in shortest form.
// A counter that holds no number is reported and counts from its start value.
std::string NextCounterValue(const std::string& fileName, const std::string& last);
// ReadCounter then NextCounterValue; nullopt when the counter cannot be read.
std::optional<std::string> NextNumber(const std::string& fileName);
// Reads, counts on and writes back under one lock; returns the new number,
// or "" (having told the user) when it could not be read or written.
std::string TakeNextNumber(const std::string& fileName);

}  // namespace wv
