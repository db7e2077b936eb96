/*
 * Gives names to the animator texts, so that views share a constant instead of repeating a
 * literal. Several constants hold the same text, such as "Show" in STAR_POPUP_SHOW, HUD_SHOW, SHOW
 * and WINDOW_SHOW. Each is a separate literal, so changing one leaves the others as they are.
 */
#pragma once

namespace hv::persistence {

/// Animator triggers and states that several views share.
namespace AnimationConstants {

inline constexpr char STAR_POPUP_SHOW[] = "Show";
inline constexpr char ANIM_CHARGE[] = "Charge";
inline constexpr char ANIM_ACTIVATE[] = "Activate";
inline constexpr char ANIM_RESTORE[] = "Restore";
inline constexpr char ANIM_RESTORE_ON_RESTART[] = "RestoreOnRestart";
inline constexpr char ANIM_SPLASH[] = "Splash";
inline constexpr char HUD_SHOW[] = "Show";
inline constexpr char HUD_HIDE[] = "Hide";
inline constexpr char SHOW[] = "Show";
inline constexpr char HIDE[] = "Hide";
inline constexpr char WINDOW_SHOW[] = "Show";
inline constexpr char WINDOW_HIDE[] = "Hide";
inline constexpr char BANK_WINDOW_SHOW[] = "show_bank_window";
inline constexpr char BANK_WINDOW_HIDE[] = "show_bank_window";
inline constexpr char LOGO_APPEAR[] = "LogoAppear";
inline constexpr char LOADING_PANEL_IN[] = "LoadingPanelIn";
inline constexpr char WELCOME_LOADING[] = "WelcomeLoading";
inline constexpr char ROCKET_SELECTED[] = "RocketSelected";
inline constexpr char BOMB_SELECTED[] = "BombSelected";
inline constexpr char COMPASS_SELECTED[] = "CompassSelected";
inline constexpr char ATTRACT_ATTENTION[] = "AttractAttention";
inline constexpr char IDLE[] = "Idle";
// The texts follow no common style: this one is in Pascal case and the next in snake case. Copy
// them exactly, since the compiler cannot notice a misspelt name.
inline constexpr char PROMOPACK_APPEAR[] = "PromoPacksWindowAppear";
inline constexpr char PROMOPACK_HIDE[] = "promopack_hide";
// Has the same text as IDLE, while the two constants after it have texts of their own.
inline constexpr char POSTCARD_ICON_CHEST_NONE_IDLE[] = "Idle";
inline constexpr char POSTCARD_ICON_CHEST_CHANGE_TO_READY[] = "GetStarChest";
inline constexpr char POSTCARD_ICON_CHEST_READY_IDLE[] = "StarChestIdle";

}  // namespace AnimationConstants

}  // namespace hv::persistence
