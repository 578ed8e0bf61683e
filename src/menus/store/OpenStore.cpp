/*
 * Carries a screen from the question about a short currency, through the answer in its dialog, to
 * the store laid over the running scene.
 */
#include "menus/store/OpenStore.h"

#include "core/app/StringTable.h"
#include "engine/scene/Director.h"
#include "menus/store/KvStoreScene.h"

namespace cliffhop {

void askToOpenStore(KvCommonDlgs& dialog, Currency lacking, DlgTag tag) {
    dialog.showAskInfo(tr(lacking == Currency::Coins ? "ms_ask_nocoins_tobuy" : "ms_ask_nojewels_tobuy"), tag);
}

void openStore(KvStoreSceneDelegate* delegate) {
    // Without a running scene nothing opens, yet openStoreIfAgreed() still returns true after a
    // yes.
    if (Scene* scene = director().runningScene())
        scene->add(KvStoreScene::create(), Depth::Store)->setDelegate(delegate);
}

bool openStoreIfAgreed(const KvCommonDlgs& dialog, KvStoreSceneDelegate* delegate, DlgTag tag) {
    if (!dialog.saidYesTo(tag))
        return false;
    openStore(delegate);
    return true;
}

} // namespace cliffhop
