#include "support/permissions.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace wv::testing {
namespace {

constexpr uint32_t kOverrides =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

// The capability sets of the calling thread (the syscalls work per thread;
// the library's wrappers would change the whole process).
bool GetCaps(__user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(SYS_capget, &header, data) == 0;
}
bool SetCaps(__user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

OrdinaryPermissions::OrdinaryPermissions() {
  __user_cap_data_struct data[2] = {};
  if (!GetCaps(data)) return;
  if ((data[0].effective & kOverrides) == 0) {
    applied_ = true;  // nothing to give up
    return;
  }
  data[0].effective &= ~kOverrides;  // still permitted: taken back at the end
  dropped_ = SetCaps(data);
  applied_ = dropped_;
}

OrdinaryPermissions::~OrdinaryPermissions() {
  if (!dropped_) return;
  __user_cap_data_struct data[2] = {};
  if (GetCaps(data)) {
    data[0].effective |= kOverrides;
    SetCaps(data);
  }
}

}  // namespace wv::testing
