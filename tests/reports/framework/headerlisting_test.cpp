// The header listing: every header of the file in both copies under the
// listing's own head, rules of 106, fields joined by two tabs, the range
// note left alone, and the preview in place of the window that asked.
#include "datafiles/issuerecords.h"
#include "framework_testing.h"
#include "reports/framework/headerlisting.h"
#include "reports/framework/reportkit.h"

namespace wv::testing {
namespace {

// The tests build the expected heads from this same heading but spell out the title and its 34
// spaces again, so a change to either of those needs a change below as well.
const HeaderListing kListing{.title = "出库单编号报表",
                             .titleSpaces = 34,
                             .heading = "出库单号\t采购人员\t建立日期\t\t建立时间\t建立人员",
                             .file = "ShickCode.lgr",
                             .fieldCount = FieldCount<IssueVoucherRecord>()};

class Asker : public Window {
 public:
  Asker() : Window("Form99") {}
};

class HeaderListingTest : public ReportTest {
 protected:
  using Outcome = Copies;
  // Both handlers are queued before showModal(), which returns once the two windows have been
  // shown and closed. The asking window must already be closed when ListHeaders returns. The check
  // of modalShown() compares the whole record, so it expects one listing per test.
  Outcome list() {
    Outcome out;
    desk_.onModal("Form99", [](Window& w) {
      ListHeaders(kListing, w);
      EXPECT_TRUE(w.isClosed());
    });
    desk_.onModal("Form35", [&out](Window& w) {
      out.readFrom(w);
      w.close();
    });
    forms::Get<Asker>().showModal();
    EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form99", "Form35"}));
    return out;
  }
  // Gives the seven lines above the rows. The rule that closes a listing is not among them;
  // callers append the rows and then that rule.
  static QStringList Head(const QString& title, const char* heading) {
    return {"", "", title, "", QString(106, '-'), Q(heading), QString(106, '-')};
  }
};

TEST_F(HeaderListingTest, AnEmptyFileGivesTheHeadsAndTheClosingRules) {
  // A note set beforehand shows that the listing neither empties nor rewrites it.
  SetRangeNote("earlier");
  const Outcome o = list();
  const QString title = QString(34, ' ') + Q("澄岚库存管理系统出库单编号报表");
  EXPECT_EQ(o.portrait, Head(title, kListing.heading) << QString(106, '-'));
  EXPECT_EQ(o.landscape, Head(title, kListing.heading) << QString(106, '-'));
  // Seven head lines and the closing rule, with no row between them.
  EXPECT_EQ(o.portrait.size(), 8);
  EXPECT_TRUE(exists("ShickCode.lgr"));
  EXPECT_EQ(RangeNote(), "earlier");
}

TEST_F(HeaderListingTest, EveryHeaderIsListedInFileOrderTwiceWhenItStandsTwice) {
  writeSettings("[system]\nCompanyName=\"\"\n");
  // The empty fields, the repeated header and the line with a lone quote each test a different
  // rule: empty fields keep their place, repeats are not merged, and an unreadable line is left
  // out without stopping the lines after it.
  writeLines("ShickCode.lgr", {QuotedLine({"5002", "12", "04-03-01", "09:30", "张三"}),
                               QuotedLine({"5001", "", "04-02-28", "", "李四"}), "a broken line\"",
                               QuotedLine({"5002", "12", "04-03-01", "09:30", "张三"})});
  const Outcome o = list();
  // An empty field still has its two tabs on either side, so 5001 is followed by four tabs before
  // its date.
  const QStringList rows{Q("5002\t\t12\t\t04-03-01\t\t09:30\t\t张三"), Q("5001\t\t\t\t04-02-28\t\t\t\t李四"),
                         Q("5002\t\t12\t\t04-03-01\t\t09:30\t\t张三")};
  const QString title = QString(34, ' ') + Q("出库单编号报表");
  EXPECT_EQ(o.portrait, Head(title, kListing.heading) << rows << QString(106, '-'));
  EXPECT_EQ(o.landscape, Head(title, kListing.heading) << rows << QString(106, '-'));
  const std::vector<QString> told = messageTexts();  // the line that is no record, once
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].contains("ShickCode.lgr")) << told[0].toStdString();
}

}  // namespace
}  // namespace wv::testing
