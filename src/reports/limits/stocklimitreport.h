#pragma once
// The stock-limit reports: the stock records whose balance has reached
// their product's minimum stock (过低库存查询) or maximum stock (过高库存查询),
// with the stock report's lines and loss figures, plain with the grand
// totals or by category with the subtotals of the report's own driver.
#include "reports/framework/categorydriver.h"
#include "reports/stock/stockconditions.h"

namespace wv {

class BelowMinCategoryDriver : public CategoryDriver {
 public:
  BelowMinCategoryDriver() : CategoryDriver("Form74", StockSections()) {}
};
class AboveMaxCategoryDriver : public CategoryDriver {
 public:
  AboveMaxCategoryDriver() : CategoryDriver("Form76", StockSections()) {}
};

class StockLimitReport : public StockConditionWindow {
  Q_OBJECT
 public:
  enum class Limit { Minimum, Maximum };
  void start() override;  // 确定

 protected:
  StockLimitReport(const QString& formName, const char* caption, const char* title, Limit limit);

 private:
  QString title_;
  Limit limit_;
};

// A balance at or below the product's minimum stock.
class BelowMinReport : public StockLimitReport {
  Q_OBJECT
 public:
  BelowMinReport();  // "Form73"
};

// A balance at or above the product's maximum stock.
class AboveMaxReport : public StockLimitReport {
  Q_OBJECT
 public:
  AboveMaxReport();  // "Form75"
};

}  // namespace wv
