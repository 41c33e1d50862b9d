#pragma once
// Files' permissions as an ordinary user meets them.  The tests run as root,
// whom a file's mode does not stop: a file of mode 0444 is still written.
// While an OrdinaryPermissions lives, the thread that made it has given up
// root's power to pass over permissions (the capabilities CAP_DAC_OVERRIDE,
// CAP_DAC_READ_SEARCH and CAP_FOWNER, on this thread alone), so that a
// read-only file refuses its writes as it would for any user; at its end
// the thread has them back.  A child forked meanwhile keeps the thread's
// lesser rights.  For a user who never had them it changes nothing.
//
//   ASSERT_EQ(::chmod(path("Stackfull.lgr").c_str(), 0444), 0);
//   OrdinaryPermissions ordinary;
//   ASSERT_TRUE(ordinary.applied());
//   ... the write is refused ...
namespace wv::testing {

class OrdinaryPermissions {
 public:
  OrdinaryPermissions();
  ~OrdinaryPermissions();
  OrdinaryPermissions(const OrdinaryPermissions&) = delete;
  OrdinaryPermissions& operator=(const OrdinaryPermissions&) = delete;

  // Whether a read-only file now refuses this thread's writes.
  bool applied() const { return applied_; }

 private:
  bool dropped_ = false;
  bool applied_ = false;
};

}  // namespace wv::testing
