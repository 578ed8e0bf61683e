// What a track tells the play layer.
#pragma once

namespace cliffhop {

class KvGameMapDelegate {
public:
    /// The player has fired the trigger with that id.
    virtual void onActTagTrigger(int /*id*/) {}

protected:
    virtual ~KvGameMapDelegate() = default;
};

} // namespace cliffhop
