#pragma once
// The seven code tables: the file, the settings-menu button that opens the
// code-table editor on it (also the editor's title), and the editor's two
// field labels.
#include <array>
#include <cstddef>

#include "datafiles/coderecord.h"

namespace wv {

struct CodeTableTexts {
  const char* file;
  const char* title;
  const char* codeLabel;
  const char* nameLabel;
};

// The widest code a table takes, in places of half a Chinese character
// (EntryWidth): as many as the editor's narrow code box (1500 twips) shows
// in the 9-point font the windows were designed in.  A code goes into
// products, stock and purchase lines and into the reports' columns.
inline constexpr size_t kCodeWidth = 15;

inline constexpr std::array<CodeTableTexts, 7> kCodeTables{{
    {kUnitFile, "单位设置", "单位代码........：", "单位名称........："},
    {kGradeFile, "等级设置", "等级代码........：", "等级名称........："},
    {kDepartmentFile, "部门设置", "部门代码........：", "部门名称........："},
    {kWarehouseFile, "仓库设置", "仓库代码........：", "仓库名称........："},
    {kSpecificationFile, "规格设置", "规格代码........：", "规格形式........："},
    {kCategoryFile, "类别设置", "类别代码........：", "类别名称........："},
    {kDeliveryFile, "送货方式", "送货代码........：", "送货名称........："},
}};

}  // namespace wv
