// Rows from top to bottom in a window that scrolls with the finger. Anchored at its lower-left corner.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ListView : public Node {
public:
    ListView(Size size, float gap);

    /// Appends a row, centred across the list and as high as its content box.
    void addRow(const Ref<Node>& row);
    /// Also scrolls back to the top.
    void removeAllRows();
    int rowCount() const;

    /// How far the rows have moved up from their first place.
    float scrollOffset() const;

protected:
    void onEnter() override;

private:
    void scrollBy(float distance);
    void coast();

    Node* rows_;
    float gap_;
    float rowsHeight_ = 0;
    float speed_ = 0; // Pixels a frame.
    bool dragging_ = false;
};

} // namespace engine
