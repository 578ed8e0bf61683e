// The panel on which the lobby and the race messages list their games: headed columns over rows that scroll.
// It needs UIMultiGame.plist and the language sheet.
#pragma once

#include "engine/render/Sprite.h"
#include "kit/base/Namespace.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace cliffhop {

/// One game. Its columns are named by the x of their centres.
class GameRow : public Sprite {
public:
    GameRow();

    /// The text shrinks to fit `room`.
    void addText(std::string_view text, float column, float room);
    /// The bet, the map and the tier, which every game has.
    void addTerms(int bet, int mapId, int tier, std::span<const float, 3> columns);
    /// Of the frames "<name>.png" and "<name>_on.png". The list can be dragged by it.
    void addButton(const std::string& name, float column, int tag, std::function<void(int tag)> pressed);
};

class GameTable : public Node {
public:
    struct Heading {
        std::string_view frame;
        float column;
    };

    /// The headings stand `headingY` above the panel's lower edge, and the rows fill the room below them.
    GameTable(std::span<const Heading> headings, float headingY);

    /// Removes the rows. `note` says why there are none, until one is added.
    void clear(std::string_view note);
    GameRow& addRow();

private:
    ListView* list_;
    Node* emptyPicture_;
    BitmapLabel* emptyNote_;
};

} // namespace cliffhop
