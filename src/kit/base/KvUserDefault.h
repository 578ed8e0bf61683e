// The kit's own values by key, in the plain file "KvUserData.xml" of the writable folder.
#pragma once

#include "kit/base/KeyValueDocument.h"

namespace cliffhop {

class KvUserDefault : public KeyValueDocument {
public:
    static KvUserDefault& getInstance();

    /// Reads the file; one that cannot be parsed is deleted.
    KvUserDefault();
    /// Saves once more.
    ~KvUserDefault();

    /// A failure is also logged.
    bool saveDataFile() const;

private:
    std::string path_;
};

} // namespace cliffhop
