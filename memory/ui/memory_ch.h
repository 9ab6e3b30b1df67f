#pragma once
// The "Memory CH" dialog: edits one channel of the channel table (the one `selectedChannel`
// names) through the working record `editRecord`, and copies it back only on OK. What is typed
// is filtered and, when an edit is left, aligned to the channel step, with the move shown beside
// the edit; OK refuses a typed frequency outside the band, and a transmit frequency outside it is
// shown as a warning.
#include "memory/ui/channel_editor_launch.h"

#include <QDialog>
#include <QString>
#include <memory>

class CEeprom;
struct ChannelRecord;
class QLabel;
class QLineEdit;
class UserPrompts;

namespace Ui {
class CMemoryCh;
}

class CMemoryCh : public QDialog {
    Q_OBJECT
  public:
    // `eeprom.selectedChannel` must name a channel (0..504).
    CMemoryCh(CEeprom& eeprom, QWidget* parent = nullptr);
    ~CMemoryCh() override;
    // Where the refusal of a frequency is shown (tests answer it); by default a message box.
    void UsePrompts(UserPrompts& prompts);

    // Beside QDialog's results: the channel was stored as by OK, and Page Up or Page Down asked
    // for the previous or the next channel.
    static constexpr int PreviousChannel = kEditPreviousChannel;
    static constexpr int NextChannel = kEditNextChannel;
    // Page Up or Page Down on a channel that holds an error, and the user chose to leave it as it
    // was stored before.
    static constexpr int PreviousChannelUnstored = kEditPreviousChannelUnstored;
    static constexpr int NextChannelUnstored = kEditNextChannelUnstored;
    // The control that had the focus when Page Up or Page Down was pressed, by object name, so
    // that the next channel's editor can open on the same field; an empty or unknown name leaves
    // the dialog's first control.
    QString FocusedControl() const { return movedFrom_; }
    void FocusControl(const QString& objectName);
    void done(int result) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillLists();
    void LoadRecord();
    void ApplyEnablingRules();
    void ApplyTwoToneRule();
    void AlignFrequency();
    void AlignOffset();
    // What losing the focus does for `control`; run before storing, so that OK by Enter or by an
    // accessibility action stores what a mouse click on OK would.
    void LeaveControl(QWidget* control);
    // Aligns what changed without its control being left (a text set or a step chosen through the
    // accessibility interface), as leaving it would have.
    void AlignUnleftChanges();
    void AddNotes();
    void UpdateTransmitNote();
    // A frequency typed outside the band (one loaded from a file and left untouched is kept).
    bool FrequencyRefused() const;
    void StoreAndAccept();
    // Page Up, Page Down: stores as OK does and ends with PreviousChannel or NextChannel; at the
    // first or the last channel there is nowhere to go, and nothing happens. A channel that OK
    // would refuse asks whether to go on without storing it.
    void StoreAndMove(int step);
    void Store();
    int StepIndex() const;

    std::unique_ptr<Ui::CMemoryCh> ui_;
    CEeprom& eeprom_;
    int channel_;
    bool noBankDefined_ = true;
    // The texts and the step after loading or the last alignment.
    QString alignedFrequency_;
    QString alignedOffset_;
    int alignedStep_ = -1;
    int moveResult_ = 0; // what an accept by StoreAndMove ends with
    QString focusOnShow_;
    QString movedFrom_;
    QString loadedFrequency_;
    // Beside the edits: what the alignment moved; under the check boxes: a transmit frequency
    // outside the band.
    QLabel* frequencyNote_ = nullptr;
    QLabel* offsetNote_ = nullptr;
    QLabel* transmitNote_ = nullptr;
    std::unique_ptr<UserPrompts> ownPrompts_;
    UserPrompts* prompts_ = nullptr;
};
