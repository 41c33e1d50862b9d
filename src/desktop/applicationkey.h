#pragma once
// A function key that the program acts on wherever its focus is, in modal
// windows too: once for each press, never for the repeats of a held key.
// Keys pressed while another program has the focus are not seen.
#include <QObject>
#include <functional>

namespace wv {

class ApplicationKey : public QObject {
  Q_OBJECT
 public:
  // Lives as long as owner; the key is acted on while it lives.
  ApplicationKey(QObject* owner, Qt::Key key, std::function<void()> onPress);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Qt::Key key_;
  std::function<void()> onPress_;
};

}  // namespace wv
