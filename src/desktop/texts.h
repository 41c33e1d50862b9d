#pragma once
// Text between its two forms in the program: UTF-8 in std::string (the data
// files' records) and QString (the windows).
//
//   Label1->setText(U("仓库"));          // a literal
//   Text4->setText(U(record.productCode));
//   std::string code = S(Text4->text());
#include <QString>
#include <string>
#include <string_view>

namespace wv {

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }
inline QString U(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
inline std::string S(const QString& text) { return text.toStdString(); }

}  // namespace wv
