#pragma once
// Raises the scheduling priority of the calling thread for a firmware update's block phase where
// the system permits it, and puts it back when the phase ends.
class BlockPhasePriority {
  public:
    BlockPhasePriority();
    ~BlockPhasePriority();
    BlockPhasePriority(const BlockPhasePriority&) = delete;
    BlockPhasePriority& operator=(const BlockPhasePriority&) = delete;

  private:
    int previous_ = 0;
    bool raised_ = false;
};
