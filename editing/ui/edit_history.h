#pragma once
// The undo history of the radio memory. Each step keeps what one command changed: the channel
// records and settings block before and after (MemoryChange) and the image bytes that encoding
// changed, never whole images. Every command that changes the memory ends in Push or Record;
// Open, Read From Radio and opening a backup start a new history with Clear.
#include "memory/image.h"
#include "memory/memory_change.h"

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class CEeprom;
class QUndoStack;

class EditHistory : public QObject {
    Q_OBJECT
  public:
    // At most this many steps are kept; the oldest go first.
    static constexpr int kStepLimit = 500;

    explicit EditHistory(CEeprom& eeprom, QObject* parent = nullptr);
    ~EditHistory() override;

    // Records a change that a core operation has made to the model and not yet encoded: encodes
    // it (the whole image when the settings changed), refreshes the list and the title, and adds
    // the step "text" (the menu then reads "Undo text"). An empty change adds nothing.
    void Push(const MemoryChange& change, const QString& text);
    // Runs `change`, which may change channels and settings and may encode them itself (a
    // dialog, an import), then records whatever it changed as one step. `change` answers false
    // when the user cancelled: then nothing is recorded, encoded or refreshed. True when a step
    // was added.
    bool Record(const QString& text, const std::function<bool()>& change);
    // Records a change whose image is already in place, such as the list refilled with what the
    // radio holds: nothing is encoded, so the image keeps its bytes exactly, and undoing the step
    // gives back the model and `imageBefore` byte for byte.
    void PushTaken(const MemoryChange& change, const RadioImage& imageBefore, const QString& text);
    // Forgets every step.
    void Clear();

    QUndoStack& stack() { return *stack_; }

    // What the window refreshes after a step is done, undone or redone: the rows given (every
    // row when the list's texts may all have changed), then the title.
    std::function<void(const std::vector<int>& rows, bool allRows)> refreshRows;
    std::function<void()> updateTitle;

  private:
    void Add(const MemoryChange& change, const RadioImage& imageBefore, const QString& text);

    CEeprom& eeprom_;
    QUndoStack* stack_;
};
