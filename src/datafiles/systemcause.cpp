/*
 * Turns an errno value into message text with one switch; EACCES and EPERM share a text, and a
 * value without a case goes to strerror.
 */
#include "datafiles/systemcause.h"

#include <cerrno>
#include <cstring>

namespace wv {

std::string SystemCause(int err) {
  switch (err) {
    case ENOENT:
      return "文件或文件夹不存在";
    case EACCES:
    case EPERM:
      return "没有访问权限";
    case EISDIR:
      return "这是一个文件夹，不是文件";
    case ENOTDIR:
      return "这是一个文件，不是文件夹";
    case ENOSPC:
      return "磁盘已满";
    case EDQUOT:
      return "磁盘空间配额已用完";
    case EROFS:
      return "磁盘是只读的";
    case ENAMETOOLONG:
      return "文件名太长";
    default:
      return std::strerror(err);
  }
}

}  // namespace wv
