#pragma once
// The help topics: an ordered table of titles and their texts, and the
// search by title.
#include <QString>
#include <QStringList>
#include <vector>

namespace wv {

struct HelpTopic {
  QString title;  // shown in the topic list; what the search looks at
  QString body;   // its heading, then its paragraphs, one per line
};

// The ten topics, first "前言", last "POS管理".
const std::vector<HelpTopic>& HelpTopics();

// The topic whose title is text, else equals it ignoring case, else the
// first whose title contains it; -1 when none does.  An empty text finds
// the first.
int FindHelpTopic(const QString& text);

// Columns of a printed line: a Chinese character takes two, other
// characters one.
inline constexpr int kPrintColumns = 96;
// The lines of text, each cut into pieces of at most columns.
QStringList WrapForPrint(const QString& text, int columns);

}  // namespace wv
