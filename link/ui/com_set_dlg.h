#pragma once
// CComSet: the "Communication Setting" dialog. It lists the serial ports found (each COM name
// once, in the order found, with its device and name; the details of each in its tooltip and
// accessible description), selects the current one, and stores the
// chosen number on OK. Enter and Escape do nothing; only the buttons and the close box end it.
#include "link/ports.h"

#include <QDialog>
#include <cstdint>
#include <vector>

class QComboBox;

class CComSet : public QDialog {
    Q_OBJECT
  public:
    CComSet(std::uint16_t& comPort, const std::vector<PortInfo>& ports, QWidget* parent = nullptr);

    QComboBox* portBox() const { return portBox_; }

    // OK: the chosen number, or the old one when nothing is selected.
    void accept() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void ShowCurrentDetails();

    std::uint16_t& comPort_;
    QComboBox* portBox_ = nullptr;
};
