// Asks for one line of text. The owner adds it to itself and reads the text when it has closed.
#pragma once

#include "core/dialogs/ModalPanel.h"

#include <string>
#include <string_view>

namespace cliffhop {

class KvTextInputDlgDelegate {
public:
    virtual ~KvTextInputDlgDelegate() = default;
    /// Called after the closing animation.
    virtual void txtInputDlgDismissed() {}
};

class KvTextInputDlg : public ModalPanel {
public:
    static constexpr int kClosed = 0;
    static constexpr int kOk = 1;

    explicit KvTextInputDlg(KvTextInputDlgDelegate* delegate = nullptr);
    static Ref<KvTextInputDlg> create(KvTextInputDlgDelegate* delegate = nullptr) {
        return make<KvTextInputDlg>(delegate);
    }
    static Ref<Scene> createScene() { return sceneWith(create()); }

    KvTextInputDlgDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KvTextInputDlgDelegate* delegate) { delegate_ = delegate; }

    void showInputDlg(std::string_view title);
    void hideDlg();
    void btnClosePress() override;

    void setDefaultText(std::string_view text);
    /// At most maxInputLen characters.
    std::string getInputedText();
    /// Takes the keyboard, or gives it up.
    void onClickTrackNode(bool inField);

    int curDlgResult = kClosed;
    int maxInputLen = 8;
    /// The characters that the field takes, so that it shows only what its owner will keep. Null takes all.
    bool (*acceptsCharacter)(char32_t character) = nullptr;

private:
    void buildField(Node& box);
    void answer(int result);
    void onTap(const Touch& touch);

    void onAttached();
    void onDetached();
    bool onInserting(std::string_view text);
    void onDeleting(std::string_view text);

    KvTextInputDlgDelegate* delegate_;
    BitmapLabel* title_ = nullptr;
    TextField* field_ = nullptr;
    Rect fieldArea_;
};

} // namespace cliffhop
