/*
 * Describes the catalogue of products that the store is initialized with, and names their ids for
 * the code. IAPManager loads the catalogue as data and hands each entry's id and type to the
 * store. When a restore is wanted, it walks the same list again for non-consumables that have a
 * receipt.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/fields.h"
#include "platform/vendors/purchasing.h"

namespace platform {
ENUM_NAMES(ProductType, Consumable, NonConsumable, Subscription)
}  // namespace platform

namespace zantrix {

/// A product that the store is told about.
struct VProduct {
  std::string id;
  // Not passed to the store by InitProduct.
  std::string description;
  // An entry left as Consumable is passed over by the restore in OnInitialized.
  platform::ProductType type = platform::ProductType::Consumable;

  FIELDS(VProduct, (), id, description, type)
};

/// The product catalogue.
struct VIAPProductsObject {
  // Without data under this path InitProduct returns before it initializes the store, so
  // IsInitialized stays false and BuyProductID does nothing.
  static constexpr auto kPath = "VIAPProductsObject";

  std::vector<VProduct> listProduct;

  FIELDS(VIAPProductsObject, (), listProduct)
};

/// The store's id of everything that the game sells.
struct VProductsKeys {
  // Each value is its constant's name in lower case. It has to match an id that the store knows:
  // for an unknown one the price text is empty, and an attempt to buy raises onBuyFailedEvent.
  static constexpr auto C_NO_AD_PACK_7 = "c_no_ad_pack_7";
  static constexpr auto C_COIN_PACK_2 = "c_coin_pack_2";
  static constexpr auto C_COIN_PACK_8 = "c_coin_pack_8";
  static constexpr auto C_COIN_PACK_15 = "c_coin_pack_15";
  static constexpr auto C_COIN_PACK_30 = "c_coin_pack_30";
  static constexpr auto C_COIN_PACK_55 = "c_coin_pack_55";
  static constexpr auto C_COIN_PACK_100 = "c_coin_pack_100";
  static constexpr auto C_DAILY_PACK_5 = "c_daily_pack_5";
  static constexpr auto C_BOOSTER_PACK_1 = "c_booster_pack_1";
  static constexpr auto C_BOOSTER_PACK_3 = "c_booster_pack_3";
  static constexpr auto C_RESCUE_PACK_1 = "c_rescue_pack_1";
  static constexpr auto C_SUPER_HEX_BUNDLE_TOTAL_6 = "c_super_hex_bundle_total_6";
  static constexpr auto C_SUPER_HEX_BUNDLE_ONE_2 = "c_super_hex_bundle_one_2";
  static constexpr auto C_SUPER_HEX_BUNDLE_TWO_4 = "c_super_hex_bundle_two_4";
  static constexpr auto C_SUPER_HEX_BUNDLE_THREE_6 = "c_super_hex_bundle_three_6";
  static constexpr auto C_SUPER_HEX_COMBINE_ONE_TWO_3 = "c_super_hex_combine_one_two_3";
  static constexpr auto C_SUPER_HEX_COMBINE_ONE_THREE_4 = "c_super_hex_combine_one_three_4";
  static constexpr auto C_SUPER_HEX_COMBINE_TWO_THREE_5 = "c_super_hex_combine_two_three_5";
  static constexpr auto C_PIGGY_BANK_5 = "c_piggy_bank_5";
  static constexpr auto C_GREETING_PACK_5 = "c_greeting_pack_5";
  static constexpr auto C_WELCOME_PACK_2 = "c_welcome_pack_2";
  static constexpr auto C_HEXA_PACK_4 = "c_hexa_pack_4";
  static constexpr auto C_COMMON_PACK_2 = "c_common_pack_2";
  static constexpr auto C_SUPER_DAILY_PACK_10 = "c_super_daily_pack_10";
};

}  // namespace zantrix
