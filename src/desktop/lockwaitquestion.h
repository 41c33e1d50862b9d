#pragma once
// The question a program asks when another program has held the data lock
// for a while (datafiles/lockwait.h), and how long a 取消 stands: for the
// rest of the action the user gave up, until their next key press or click.
//
//   InstallLockWaitQuestion(notices);  // before SetDataNotices(notices)

namespace wv {

struct DataNotices;

// Program title, exclamation icon, 等待 (the default) and 取消 (Esc).
inline constexpr const char* kLockWaitQuestion =
    "另一个程序正在使用数据文件，还没有完成。\n"
    "选“等待”继续等它完成；选“取消”不再等待，这次要写入的资料不写入。";

// Shows the question; true on 等待.
bool AskToWaitForData();
// Whether the last 取消 still stands: no key has been pressed nor a mouse
// button clicked in the program since.
bool WaitForDataGivenUp();
// Sets the notices' lockWait and lockWaitGivenUp to the two above, and has
// the program count its key presses and clicks.
void InstallLockWaitQuestion(DataNotices& notices);

}  // namespace wv
