/*
 * Keeps the undo history as differences instead of whole images. Push, Record and PushTaken differ
 * in who encodes the model and where the earlier image comes from, but each ends in Add, which
 * cuts the image difference into an ImagePatch and pushes a MemoryStep. Undo and redo run
 * MemoryStep::Put, which sets the model, encodes it, lays the patch over the image and calls the
 * refresh callbacks. Add reads the image as it stands, so encoding must be finished before it is
 * called.
 */
#include "editing/ui/edit_history.h"

#include "memory/eeprom.h"

#include <QUndoCommand>
#include <QUndoStack>
#include <cstdint>
#include <memory>

namespace {

// The bytes of the image that one step changed, in runs.
struct ImagePatch {
    struct Run {
        std::uint32_t address;
        std::vector<std::uint8_t> before;
        std::vector<std::uint8_t> after;
    };
    std::vector<Run> runs;

    // Each stretch of differing bytes becomes one run, and an equal byte ends it. With before 10
    // 20 30 40 and after 10 21 31 40 the result is a single run at address 1 holding 20 30 and 21
    // 31.
    static ImagePatch Between(const RadioImage& before, const RadioImage& after) {
        ImagePatch patch;
        std::size_t a = 0;
        while (a < kImageSize) {
            if (before[a] == after[a]) {
                ++a;
                continue;
            }
            std::size_t end = a;
            while (end < kImageSize && before[end] != after[end])
                ++end;
            patch.runs.push_back({std::uint32_t(a),
                                  {before.begin() + a, before.begin() + end},
                                  {after.begin() + a, after.begin() + end}});
            a = end;
        }
        return patch;
    }
    void Put(RadioImage& image, bool after) const {
        for (const Run& run : runs) {
            const std::vector<std::uint8_t>& bytes = after ? run.after : run.before;
            std::copy(bytes.begin(), bytes.end(), image.begin() + run.address);
        }
    }
    bool empty() const { return runs.empty(); }
};

// Whether the list must show every row again: the VFO defaults and the two-tone banks change
// what the VFO's and the two-tone columns show, and the VFO row is never rebuilt alone.
bool AllRows(const MemoryChange& change) {
    // Only the first entry is looked at, so a VFO change counts here only when it heads the list.
    if (!change.channels.empty() && change.channels.front().index == kVfo)
        return true;
    if (!change.settings)
        return false;
    const SettingsBlock& a = change.settings->before;
    const SettingsBlock& b = change.settings->after;
    return a.toneDefault != b.toneDefault || a.ctcssDefault != b.ctcssDefault ||
           a.dcsDefault != b.dcsDefault || a.twoToneBanks != b.twoToneBanks;
}

class MemoryStep : public QUndoCommand {
  public:
    MemoryStep(EditHistory& history, CEeprom& eeprom, MemoryChange change, ImagePatch patch,
               const QString& text)
        : QUndoCommand(text), history_(history), eeprom_(eeprom), change_(std::move(change)),
          patch_(std::move(patch)) {}

    void undo() override { Put(false); }
    void redo() override {
        // The command is pushed after its change was made.
        if (std::exchange(firstRedo_, false))
            return;
        Put(true);
    }

  private:
    // The model is set first because encoding reads it, and the patch goes last because encoding
    // could overwrite the bytes it restores.
    void Put(bool after) {
        if (after)
            ApplyAfter(change_, eeprom_.channels, eeprom_.settings);
        else
            ApplyBefore(change_, eeprom_.channels, eeprom_.settings);
        // Encoding restores what the model owns; the patch restores the bytes exactly, also those
        // no field owns, so that undoing back to the saved state is the saved image again.
        if (change_.settings)
            eeprom_.EncodeImage();
        else if (!change_.channels.empty())
            eeprom_.EncodeChannels();
        // A step whose change is empty, recorded because image bytes alone differed, skips both
        // encoders and rests on this line.
        patch_.Put(eeprom_.image(), after);
        if (history_.refreshRows)
            history_.refreshRows(change_.indexes(), AllRows(change_));
        if (history_.updateTitle)
            history_.updateTitle();
    }

    EditHistory& history_;
    CEeprom& eeprom_;
    MemoryChange change_;
    ImagePatch patch_;
    bool firstRedo_ = true;
};

} // namespace

EditHistory::EditHistory(CEeprom& eeprom, QObject* parent)
    : QObject(parent), eeprom_(eeprom), stack_(new QUndoStack(this)) {
    // Qt accepts a limit only while the stack is empty, so it is set before the first push.
    stack_->setUndoLimit(kStepLimit);
}

EditHistory::~EditHistory() = default;

void EditHistory::Push(const MemoryChange& change, const QString& text) {
    if (change.empty())
        return;
    // The model already holds the change here, but the image still has the old bytes, so the copy
    // must precede encoding.
    const auto imageBefore = std::make_unique<RadioImage>(eeprom_.image());
    if (change.settings)
        eeprom_.EncodeImage();
    else
        eeprom_.EncodeChannels();
    Add(change, *imageBefore, text);
}

bool EditHistory::Record(const QString& text, const std::function<bool()>& change) {
    struct Snapshot {
        ChannelTable channels;
        SettingsBlock settings;
        RadioImage image;
    };
    // Both model and image are copied, since the callback may encode for itself and leave no old
    // bytes to compare with.
    const auto before =
        std::make_unique<Snapshot>(Snapshot{eeprom_.channels, eeprom_.settings, eeprom_.image()});
    if (!change())
        return false;
    const MemoryChange diff =
        DiffMemory(before->channels, eeprom_.channels, before->settings, eeprom_.settings);
    if (diff.settings)
        eeprom_.EncodeImage();
    else if (!diff.channels.empty())
        eeprom_.EncodeChannels();
    // An empty model difference is not enough to drop the step: the callback may have changed
    // bytes that no field shows.
    if (diff.empty() && eeprom_.image() == before->image)
        return false;
    Add(diff, before->image, text);
    return true;
}

void EditHistory::PushTaken(const MemoryChange& change, const RadioImage& imageBefore, const QString& text) {
    if (change.empty() && eeprom_.image() == imageBefore)
        return;
    Add(change, imageBefore, text);
}

void EditHistory::Add(const MemoryChange& change, const RadioImage& imageBefore, const QString& text) {
    ImagePatch patch = ImagePatch::Between(imageBefore, eeprom_.image());
    if (refreshRows)
        refreshRows(change.indexes(), AllRows(change));
    if (updateTitle)
        updateTitle();
    // The stack takes ownership and calls redo() at once, which firstRedo_ turns into nothing, so
    // the refresh above is the only one for a new step.
    stack_->push(new MemoryStep(*this, eeprom_, change, std::move(patch), text));
}

void EditHistory::Clear() {
    stack_->clear();
}
