#pragma once

#include "backend/Call.h"

// The game endpoints, each named as its address, and the steps that they share.
namespace backend {

// Accounts.cpp. Login finds its account with SignIn; every other endpoint runs after Identify.
void Identify(Call& call);
void SignIn(Call& call);
void Out(Call& call);

// Login.cpp
void Login(Call& call);

// Saves.cpp
void UpdateTable(Call& call);
void UpsertTable(Call& call);
void InsertTable(Call& call);
void DeleteTable(Call& call);
void UpdateHero(Call& call);
void UpdateArtifact(Call& call);
void UpsertResource(Call& call);
void ResetResource(Call& call);
void ResetHero(Call& call);
void UpdateFairy(Call& call);

// Colosseum.cpp
void CheckColosseum(Call& call);
void UpdateColosseum(Call& call);
void ReportColosseum(Call& call);

// Opponents.cpp
void SelectOpponent(Call& call);

// Ranking.cpp
void SelectRanking(Call& call);

// Mail.cpp
void SelectMail(Call& call);
void InsertMail(Call& call);
void UpdateMail(Call& call);

// Gacha.cpp
void SelectGacha(Call& call);

// Coupon.cpp
void CheckCoupon(Call& call);

// Several requests name the channel, but it is the account's own that counts.
inline constexpr Member NamedChannel = RowOf("Channel", "Channel");

inline constexpr Member NamedTable = Text("Table", 1, 32);
inline constexpr const char* UnknownTable = "Table is not one of this endpoint's";

}  // namespace backend
