#pragma once
// The find bar under the channel list: a text, Next and Previous, and a line that says "No match"
// instead of a message box. Enter finds the next match, Escape closes the bar.
#include <QWidget>

class QLabel;
class QLineEdit;

class FindBar : public QWidget {
    Q_OBJECT
  public:
    explicit FindBar(QWidget* parent = nullptr);

    QString text() const;
    // Shows the bar and puts the caret in its text, all selected.
    void Open();
    // "No match", or nothing.
    void ShowResult(bool found);
    QLineEdit* edit() const { return edit_; }

  signals:
    void findRequested(const QString& text, bool forward);
    void closed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Close();

    QLineEdit* edit_;
    QLabel* result_;
};
