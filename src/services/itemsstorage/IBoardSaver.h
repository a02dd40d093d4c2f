#pragma once

namespace Data {
class BoardState;
}

namespace Services {

// Where the live board writes its whole state after every change.
class IBoardSaver {
public:
    virtual ~IBoardSaver() = default;
    virtual void SaveBoard(const Data::BoardState& boardState) = 0;
};

} // namespace Services
