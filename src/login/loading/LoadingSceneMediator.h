#pragma once

#include <string>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "login/loading/LoadingSceneView.h"

class LoadingProxy;

// Owns the loading screen and drives it from notifications only: progress texts of start-up and
// patching, map loads, single-file downloads and the close, which waits while a scene loads.
class LoadingSceneMediator : public host::TableMediator<LoadingSceneMediator> {
public:
    static constexpr const char* NAME = "LoadingSceneMediator";
    static constexpr const char* kPath = "UI/Loading/LoadingSceneView";

    LoadingSceneMediator();
    static host::InterestTable<LoadingSceneMediator> Interests();

    LoadingSceneView* View() const { return view_ ? &*view_ : nullptr; }

private:
    void OnGameData(const std::string& body);
    void OnSceneView();
    void OnClose();
    void OnOneFile(bool show);
    void OnOneFileName();
    void OnOneFileProcess(float value);

    void showView();
    void showTxtInfo();

    LoadingProxy* loadingProxy = nullptr;
    host::Handle<LoadingSceneView> view_;
};
