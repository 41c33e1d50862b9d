#pragma once
// The print routines of the reports and of the acceptance lists.  Each
// prints the lines of a list, every line five columns in from the left edge
// (its tab stops counted from there, as the previews count them from the
// start of a line), then one trailer line of 10 points, and ends the
// document.  A routine prints at its own size, and smaller only when its
// widest line (or its trailer) would run past the printable width of the
// sheet: every character is on paper.  The page orientation of the report
// prints is the one in force for the program's prints (printorientation.h),
// which the routines do not set; an acceptance list, whose lines are as wide
// as the landscape rule, always stands landscape.  The busy pointer shows
// while a print is made and sent.
//
// A print goes to the default printer: without one, or when the printer
// refuses the job, the user is told and false comes back.
#include <QString>
#include <QStringList>
#include <vector>

#include "desktop/printing.h"  // NoPrinterText

namespace wv {

using Lines = std::vector<QString>;

// The portrait copy of the two-width preview: 13 points, the range trailer
// after 27 spaces.
bool PrintPortraitList(const Lines& lines);
// The landscape copy: 14 points, the range trailer at column 60.
bool PrintLandscapeList(const Lines& lines);
// The detail preview: 11 points, the count trailer at column 83 counting the
// lines less the 8 frame lines of a detail report ...
bool PrintDetailList(const Lines& lines);
// ... or less the 17 frame lines of the edit report.
bool PrintEditReportList(const Lines& lines);
// The pending lines of an acceptance window, under the title block with the
// window's column heading; countText is the window's count label as it
// stands.  Landscape, whatever orientation is in force, at 14 points.
bool PrintAcceptanceList(const QStringList& lines, const QString& heading, const QString& countText);

// The parts of the printed pages, for the routines and their tests.
inline constexpr int kBodyIndent = 5;
inline constexpr int kDetailFrameLines = 8;
inline constexpr int kEditReportFrameLines = 17;
QString PrintTimeText();  // now, as the trailers print it
QString RangeTrailer();   // 【note   打印时间:…   打印人员:number】
QString CountTrailer(const QString& count);  // 【共打印:N条记录!  打印时间:…   打印人员:name】

}  // namespace wv
