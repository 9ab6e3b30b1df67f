#pragma once
// What the six settings dialogs share: they edit the settings block of one model, OK and the
// Enter key (whatever control has the focus) store and close with OK, Cancel closes without
// storing, and Escape does nothing, so a stray key never throws edits away.
#include <QDialog>

class CEeprom;
class QAbstractButton;

// Gives a dialog the converted size of its template, or more where its filled lists or the font
// need it, and keeps it fixed. Run once the lists are filled.
void FixDialogSize(QDialog* dialog);

class SettingsDialog : public QDialog {
    Q_OBJECT
  public:
    SettingsDialog(CEeprom& eeprom, QWidget* parent);

  protected:
    // Copies the controls into the settings block.
    virtual void Store() = 0;
    // OK stores and accepts, Cancel rejects. Neither button is a default button: Enter is
    // handled by the dialog itself.
    void ConnectButtons(QAbstractButton* ok, QAbstractButton* cancel);
    void FixSize() { FixDialogSize(this); }
    void keyPressEvent(QKeyEvent* event) override;

    CEeprom& eeprom_;

  private:
    void StoreAndAccept();
};
