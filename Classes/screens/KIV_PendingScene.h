// A screen whose own content is not built yet: an empty game screen whose navigation bar shows the title of
// the button that led to it and the way back. The home screen's buttons lead here until their screens
// exist, so that no button is without an answer.
#pragma once

#include "KIV_AppNavigationScene.h"
#include "KIV_ClassFactory.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Tintwell {

class PendingScene : public AppNavigationScene {
public:
    // Builds the screen with its title each time the history shows it.
    class Factory : public Kiv::ClassFactory {
    public:
        // title may be null: a bar with the way back only.
        explicit Factory(Kiv::Str* title) : title(title) {}
        using Kiv::ClassFactory::Create;
        Kiv::Object* Create(Kiv::Object* parent) override;

    private:
        Kiv::Ptr<Kiv::Str> title;
    };

    PendingScene(Kiv::Visual* parent, Kiv::Str* title);

    void OnSceneInit() override;
    Kiv::Str* GetTitle() const { return title; }

private:
    Kiv::Ptr<Kiv::Str> title;
};

}  // namespace Tintwell
