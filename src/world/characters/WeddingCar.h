#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/anim/ModelTemplate.h"
#include "host/scene/Object.h"
#include "world/characters/NPC.h"

// A car of the wedding parade (or one of its flower girls): it carries a rider model standing
// for the groom or the bride, takes the camera of the parading couple, who walk after it, and
// hides their own characters while it rolls. Its route comes from the server like any NPC's.
class WeddingCar : public NPC {
public:
    // The hero follows this car.
    bool follow = false;
    host::Handle<Character> hero;
    // Where the camera starts, from the car: up and back along its own axes.
    float disY = 5;
    float disZ = -8;
    // The rider model's resource, 0 for the flower girls.
    std::int32_t playerResourceId = 0;
    host::Handle<host::GameObject> player;
    // The car takes the camera and is followed by the parading couple.
    bool isFocus = false;
    std::optional<host::ModelTemplate::Override> animatorOverride;

    // One car of the parade: its rider, whether it leads, the rider's animation set and seat.
    struct Ride {
        std::int32_t carId;
        std::int32_t riderResourceId;
        bool focus;
        int clan;
        float seatHeight;
        const char* riderBool;
    };
    // The car of that monster-table id; none for the flower girls and any other id.
    static const Ride* rideOf(std::int32_t carId);

    // Camera distances of the parade and after it.
    static constexpr float DISTANCE_FAR = 15;
    static constexpr float DISTANCE_NEAR = 12;

    void StartDemonstration();
    void loadPlayer();
    void rideHorse();
    void loadAnimator(int clan);
    static int getClanIdByHorseId(std::int32_t horse);
    void setCamFocus();
    // The camera and the taps go back to the hero.
    void reSet();
    void updateCamPos();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    host::Task horseRun();
    host::Task PlayRideHorse();
    host::Task hideHusbandAndWife();
    host::Task bindFireWorkEvent();
};
