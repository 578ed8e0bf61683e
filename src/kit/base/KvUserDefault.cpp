/*
 * Loads the document from its file on construction and writes it back on request and on
 * destruction.
 */
#include "kit/base/KvUserDefault.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/files/Files.h"

namespace cliffhop {

KvUserDefault& KvUserDefault::getInstance() {
    return service<KvUserDefault>();
}

KvUserDefault::KvUserDefault() : KeyValueDocument(EmptyText::IsValue), path_(files().writablePath("KvUserData.xml")) {
    // A file that gives no text is left alone and the document starts out empty; only text that
    // fails to parse costs the file.
    if (const auto text = readFile(path_); text && !parse(*text))
        removeFile(path_);
}

KvUserDefault::~KvUserDefault() {
    saveDataFile();
}

bool KvUserDefault::saveDataFile() const {
    const bool written = writeFileAtomically(path_, print());
    if (!written)
        logLine("could not write KvUserData.xml");
    return written;
}

} // namespace cliffhop
