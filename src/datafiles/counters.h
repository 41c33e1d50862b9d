#pragma once
// Counter files: one line holding the last number handed out.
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

// The last value of the counter file (creating it when missing).  An empty
// file gives the counter's start value.  Changes nothing.
std::string ReadCounter(const std::string& fileName);
// Replaces the whole file by the value and CR LF.
bool WriteCounter(const std::string& fileName, const std::string& value);
// The value after a counter text: its number plus one, in shortest form.
// A counter that holds no number is reported and counts from its start value.
std::string NextCounterValue(const std::string& fileName, const std::string& last);
// Reads, counts on and writes back under one lock; returns the new number,
// or "" (having told the user) when it could not be written.
std::string TakeNextNumber(const std::string& fileName);

}  // namespace wv
