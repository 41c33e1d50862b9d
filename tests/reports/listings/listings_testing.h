#pragma once
// What the listing tests share: a report test whose preview, when a listing
// shows it, is read and then left by its close button and the report menu
// it leads back to; the listed lines cut from their head and closing rule.
#include <functional>
#include <utility>

#include "reports/framework/framework_testing.h"
#include "reports/framework/reportkit.h"
#include "reports/framework/reportpreview.h"
#include "support/actions.h"

namespace wv::testing {

struct Seen : PreviewSeen {
  // The lines between the seven head lines and the closing rule.
  QStringList rows() const { return portrait.size() < 8 ? QStringList() : portrait.mid(7, portrait.size() - 8); }
  // The first field of each of them.
  QStringList codes() const {
    QStringList out;
    for (const QString& row : rows()) out << row.section('\t', 0, 0);
    return out;
  }
};

class ListingTest : public ReportTest {
 protected:
  // The preview's next showing fills seen, runs more (an export, a print)
  // and leaves it by "关闭(&C)", then the report menu by its close box.
  void readPreview(Seen& seen, std::function<void(ReportPreview&)> more = {}) {
    ReadPreview(desk_, seen, std::move(more));
    desk_.onModal("Form31", [](Window& w) { w.close(); });
  }
  // In the preview: exports its lines through the export dialog into the
  // folder out/ of the data folder; the file is out/Pre040301.txt.
  void exportFrom(ReportPreview& p) { ExportFrom(desk_, p.Command2, dir_.path() + "/out/"); }
  // In the preview: prints the portrait copy.
  void printFrom(ReportPreview& p) {
    desk_.onModal("Form52", [](Window& w) { Click(Ctl<CommandButton>(w, "Command1")); });
    Click(p.Command1);
  }
};

}  // namespace wv::testing
