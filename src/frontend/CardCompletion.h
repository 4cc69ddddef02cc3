#pragma once
#include <string>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
class Text;
template <class T>
class Schema;
}  // namespace platform

class DataLvlCnvas;

// A level card's sign that its level is finished, and what finishing it again pays: a third of the card's
// awards. A story level is finished by its completion flag, the training by its preference key.
class CardCompletion : public platform::Component {
  public:
    static void describe(platform::Schema<CardCompletion>& s);
    void start() override;

    bool finished() const;

    DataLvlCnvas* lvlCanvas = nullptr;
    int completedEntry = -1;  // of LevelComplete.boole; -1: the card has none
    std::string finishedPrefKey;
    platform::GameObject* finishedMark = nullptr;
    platform::Text* heading = nullptr;
    platform::Text* repeatText = nullptr;
    platform::Text* playLabel = nullptr;
};
