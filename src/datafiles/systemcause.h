#pragma once
// Why a file could not be read or written, as the messages show it: the
// common causes (no such file or folder, no permission, a folder where a
// file should be, a full disk, a read-only disk) in Chinese, and the
// system's own text for the rare rest.  Every message that names a system
// cause takes its text from here.
//
//   if (fd < 0) ReportProblem("无法读取数据文件 " + name + "：" + SystemCause(errno));
#include <string>

namespace wv {

// The cause of the error number err (an errno value).
std::string SystemCause(int err);

}  // namespace wv
