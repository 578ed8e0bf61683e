// A drop-down list of texts, each of which stands for a number. Centred on its position; the list unfolds below it.
#pragma once

#include "engine/scene/Node.h"
#include "kit/base/Namespace.h"

#include <string>
#include <string_view>
#include <vector>

namespace cliffhop {

class KvCtlComboBox;

class KvCtlComboBoxDelegate {
public:
    virtual ~KvCtlComboBoxDelegate() = default;
    /// The player has picked an item, perhaps the one that was selected already.
    virtual void comboBoxSeledValChanged(KvCtlComboBox& /*sender*/) {}
};

struct KvCtlComboBoxItem {
    int value = 0;
    std::string text;
};

class KvCtlComboBox : public Node {
public:
    explicit KvCtlComboBox(float width);
    static Ref<KvCtlComboBox> create(float width) { return make<KvCtlComboBox>(width); }

    KvCtlComboBoxDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KvCtlComboBoxDelegate* delegate) { delegate_ = delegate; }

    /// The list on screen follows at the next updateDorpDownList().
    void addComboItem(int value, std::string_view text) { items_.push_back({value, std::string(text)}); }
    void clearComboItems() { items_.clear(); }
    /// Rebuilds the list and selects the value 0.
    void updateDorpDownList();

    int getSeledValue() const { return selected_; }
    /// A value that no item has selects 0 and leaves the text as it is.
    void setSeledValue(int value);

    float getComboBoxWidth() const { return box_->width(); }
    void setComboBoxWidth(float width);

    void openDropDownList();
    void hideDropDownList();

private:
    Ref<MenuItem> makeOption(const KvCtlComboBoxItem& item);
    void showDropButton(const std::string& name);
    void btnDropListCallback();
    void btnOptionSeledCallback(int value);

    KvCtlComboBoxDelegate* delegate_ = nullptr;
    Node* list_;
    Menu* options_;
    Node* box_;
    BitmapLabel* text_;
    MenuItem* dropButton_;
    std::vector<KvCtlComboBoxItem> items_;
    int selected_ = 0;
};

} // namespace cliffhop
