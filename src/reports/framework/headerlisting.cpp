/*
 * Copies each record of a file as one line into both lists of the report preview, inside
 * ReportClick, and then shows the preview in place of the calling window.
 */
#include "reports/framework/headerlisting.h"

#include <string>

#include "desktop/texts.h"
#include "reports/framework/reportkit.h"
#include "reports/framework/reportpreview.h"

namespace wv {

void ListHeaders(const HeaderListing& listing, Window& from) {
  ReportClick(from, [&] {
    TwoWidthReport out;
    out.head({U(listing.title), listing.titleSpaces, listing.titleSpaces, kLandscapeRuleWidth, kLandscapeRuleWidth},
             U(listing.heading), U(listing.heading));
    LineStore &portrait = out.preview().List1->store(), &landscape = out.preview().List2->store();
    std::string line;
    WalkReportFile(listing.file, listing.fieldCount, [&](const RecordView& r) {
      // One string serves all the records, so it is emptied first. Three fields a, b and c give
      // "a\t\tb\t\tc", with no tabs at the end.
      line.clear();
      for (int k = 1; k <= listing.fieldCount; ++k) {
        if (k > 1) line += "\t\t";
        line += r[k];
      }
      landscape.add(line);
      portrait.add(line);
    });
    out.rule();
    out.show(from);
  });
}

}  // namespace wv
