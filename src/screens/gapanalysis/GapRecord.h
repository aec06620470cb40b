#pragma once

#include "service/Form.h"
#include "service/ListReply.h"

#include <array>

/// The 64 skill slots of the analysis in the editor, as the teacher typed them. Slots count from 1.
class GapRecord {
public:
    /// One of a slot's nine texts, and where it is in the editor, in the save and in the load.
    struct Kind {
        const char* pageField;
        /// Takes the slot's number, as does `labelText`.
        const char* variable;
        /// Which run of 64 values of the load's reply holds it.
        int block;
        const char* label = nullptr;
        const char* labelText = nullptr;
        bool isFreeText = true;
    };

    static constexpr int slotCount = 64;
    static const std::array<Kind, 9> kinds;
    static const Kind& objective;
    static const Kind& activityA;
    static const Kind& maximumMark;

    /// The title follows the slots in the load's reply.
    static constexpr int titlePosition = std::tuple_size_v<decltype(kinds)> * slotCount;

    QString& text(const Kind& kind, int slot) { return m_texts.at(position(kind, slot)); }

    void load(const ListReply& reply);
    /// Every text of every slot, escaped for the journey.
    Form variables() const;

private:
    static int position(const Kind& kind, int slot) { return kind.block * slotCount + slot - 1; }

    /// In the order of the load's reply.
    std::array<QString, titlePosition> m_texts;
};
