// The ten help topics and the search over their titles.
#include "support/fixture.h"
#include "tools/help/helptopics.h"

namespace wv::testing {
namespace {

// Checks the fixed list of help topics, the title search over it and the line wrapping used for
// printing. The order of the topics matters, because the search returns an index into the list and
// takes the first match.
TEST(HelpTopicsTest, TenTopicsInOrderEachOpeningWithItsHeading) {
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"前言", "前  言"},         {"系统介绍", "系统介绍"}, {"商品设置", "商品设置"}, {"采购管理", "采购管理"},
      {"出库管理", "出库管理"},   {"入库验收", "入库验收"}, {"商品编辑", "编辑记录"}, {"报表查询", "报表查询"},
      {"帮助工具", "系统帮助工具"}, {"POS管理", "POS管理"}};
  const auto& topics = HelpTopics();
  // Must hold before the loop, which uses the index of one list to read the other.
  ASSERT_EQ(topics.size(), expected.size());
  for (size_t i = 0; i < topics.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(topics[i].title, Q(expected[i].first));
    const QString heading = topics[i].body.section('\n', 0, 0);
    // The heading is not always the title: 商品编辑 opens with 编辑记录, and 前言 is spaced out.
    EXPECT_EQ(heading.trimmed(), Q(expected[i].second));
    // The last topic is a two-line note without an indent, so its whole text is compared after the
    // loop instead.
    if (i < 9) {
      EXPECT_TRUE(heading.startsWith(' ')) << "the heading stands indented";
      EXPECT_GE(topics[i].body.count('\n'), 3) << "paragraphs follow the heading";
    }
  }
  EXPECT_EQ(topics[9].body, Q("POS管理\n另有帮助！！"));
}

// Each text speaks of what its topic covers.
TEST(HelpTopicsTest, EachTextCoversItsPoints) {
  // Nine rows for ten topics, matched by position; the last topic's text is already compared in
  // full above.
  const std::vector<std::vector<const char*>> points = {
      {"手工", "简单", "感谢", "建议"},
      {"数据库", "文本", "Linux", "备份", "键盘", "报表", "条码"},
      {"商品编号", "条码", "A1000", "A1010", "双击", "单位", "原料单位", "出库单位", "等级", "规格", "所属部门",
       "所属类别", "供货商", "最低库存量", "最高库存量", "四个", "查询框"},
      {"采购单编号", "采购员", "日期", "费用说明", "?", "L", "数量", "Enter", "总共录入记录"},
      {"出库单编号", "出库员", "库存"},
      {"另一位", "密码", "P", "Esc", "打印"},
      {"采购单编号", "采购员", "购货日期", "Y", "N", "双击", "保存", "删除", "确实有错"},
      {"Esc", "日期", "类别", "仓库", "出库报表", "采购报表", "入库报表", "库存报表", "损耗", "库存警报",
       "编辑报表", "费用报表", "组合"},
      {"条码", "线条粗细", "任意多张", "时间设置", "打印设置", "计算器", "记事本", "登录", "采购建议书", "F1"},
  };
  for (size_t i = 0; i < points.size(); ++i)
    for (const char* point : points[i])
      EXPECT_TRUE(HelpTopics()[i].body.contains(Q(point))) << HelpTopics()[i].title.toStdString() << ": " << point;
  for (const HelpTopic& topic : HelpTopics()) EXPECT_FALSE(topic.body.contains("Windows")) << topic.title.toStdString();
}

TEST(HelpTopicsTest, SearchFindsTheFirstTitleHoldingTheTextIgnoringCase) {
  // Several titles hold 管理, and the answer is 3 because 采购管理 stands first. An empty text is found
  // in any title and so gives 0, while -1 means no title holds it.
  const std::vector<std::pair<const char*, int>> cases = {
      {"商", 2}, {"pos", 9}, {"POS", 9}, {"Pos管", 9}, {"", 0}, {"管理", 3}, {"设置", 2},
      {"编辑", 6}, {"前言", 0}, {"帮助", 8}, {"入库", 5}, {"没有", -1}, {"posx", -1}};
  for (const auto& [text, index] : cases) EXPECT_EQ(FindHelpTopic(Q(text)), index) << text;
  // No title holds another title that stands before it: each title finds itself.
  for (size_t i = 0; i < HelpTopics().size(); ++i) EXPECT_EQ(FindHelpTopic(HelpTopics()[i].title), static_cast<int>(i));
}

TEST(HelpTopicsTest, PrintedLinesAreCutToTheColumnsChineseCountingTwo) {
  struct Case {
    const char* text;
    int columns;
    QStringList lines;
  };
  // In "a商品" the first two characters take 1 + 2 = 3 columns and the next would reach 5, so the
  // fourth column stays empty. Blank lines survive, and an empty text still gives one line.
  const std::vector<Case> cases = {
      {"abcdef", 4, {"abcd", "ef"}},
      {"商品设置", 4, {Q("商品"), Q("设置")}},
      {"a商品", 4, {Q("a商"), Q("品")}},  // a Chinese character does not straddle the edge
      {"ab\n\ncd", 4, {"ab", "", "cd"}},
      {"", 4, {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapForPrint(Q(c.text), c.columns), c.lines) << c.text;
}

}  // namespace
}  // namespace wv::testing
