/*
 * Defines the messages between device and server about the account and the record. Types that
 * begin with Cs are filled on the device and sent; those that begin with Sc arrive and act in
 * OnData. Data that replaces the local record is held in optionals, so that a message with a
 * missing part can be refused before anything is overwritten.
 */
#pragma once

#include "net/message.h"
#include "player/client_data.h"

namespace zantrix {

// StartSession copies these from the record; code 0 with an empty token stands for no account.
struct CsLogin : CSMessage {
  std::string_view GetEvent() const override { return "cs_login"; }
  int code = 0;
  std::string token;
  std::string device_id;
  int sequence = 0;

  FIELDS(CsLogin, (CSMessage), code, token, device_id, sequence)
};

struct ScLogin : SCMessage {
  enum class LoginStatus { Accepted, Refused };
  // Both count as a successful login; RecordWanted also makes the device save and upload its
  // record.
  enum class UpdateStatus { UpToDate, RecordWanted };

  std::string_view GetEvent() const override { return "sc_login"; }
  void OnData() override;
  LoginStatus login_status = LoginStatus::Accepted;
  UpdateStatus update_status = UpdateStatus::UpToDate;
  std::string error_message;

  FIELDS(ScLogin, (SCMessage), login_status, update_status, error_message)
};

struct ScNewAccount : SCMessage {
  std::string_view GetEvent() const override { return "sc_new_account"; }
  void OnData() override;
  int code = 0;
  std::string token;
  std::string countryCode;

  FIELDS(ScNewAccount, (SCMessage), code, token, countryCode)
};

struct CsUpdateData : CSMessage {
  std::string_view GetEvent() const override { return "cs_update_data"; }
  ClientData clientData;

  FIELDS(CsUpdateData, (CSMessage), clientData)
};

/// The parts of the server's copy of the record that the device adopts.
struct ServerRecord {
  int sequence = 0;
  // Optional, so that an absent part can be told from an empty one; ScUpdateAllData throws unless
  // both are there.
  std::optional<UserInfo> userInfo;
  std::optional<GameData> gameData;

  FIELDS(ServerRecord, (), sequence, userInfo, gameData)
};

struct ScUpdateAllData : SCMessage {
  std::string_view GetEvent() const override { return "sc_update_all_data"; }
  void OnData() override;
  ServerRecord clientData;

  FIELDS(ScUpdateAllData, (SCMessage), clientData)
};

/// The record of the account that a social account was already bound to.
struct ScBindDataUpdate : ScUpdateAllData {
  // Only the event differs; the inherited OnData replaces user info and game data alike.
  std::string_view GetEvent() const override { return "sc_bind_data_update"; }

  FIELDS(ScBindDataUpdate, (ScUpdateAllData))
};

// Replaces the progress and its sequence but leaves the user info, unlike ScUpdateAllData.
struct ScUpdateGameData : SCMessage {
  std::string_view GetEvent() const override { return "sc_update_game_data"; }
  void OnData() override;
  int sequence = 0;
  std::optional<GameData> gameData;

  FIELDS(ScUpdateGameData, (SCMessage), sequence, gameData)
};

struct CsBindData : CSMessage {
  std::string_view GetEvent() const override { return "cs_bind_data"; }
  std::string bind_type;
  std::string bind_id;
  /// A `BindData`, as JSON text.
  std::string bind_data;

  FIELDS(CsBindData, (CSMessage), bind_type, bind_id, bind_data)
};

struct ScBindRsp : SCMessage {
  std::string_view GetEvent() const override { return "sc_bind_data_rsp"; }
  void OnData() override;
  std::string bind_type;
  std::string bind_id;
  std::string bind_data;
  // Compared without regard to case; only FIRST_TIME stores the binding and restarts.
  std::string bind_status;

  FIELDS(ScBindRsp, (SCMessage), bind_type, bind_id, bind_data, bind_status)
};

// Being separate from the message, this part can be stored as JSON on its own.
struct ServerInfo {
  std::string server_ip;
  int server_tcp_port = 0;
  int server_udp_port = 0;
  std::string server_name;

  FIELDS(ServerInfo, (), server_ip, server_tcp_port, server_udp_port, server_name)
};

struct ScChangeServer : SCMessage, ServerInfo {
  std::string_view GetEvent() const override { return "sc_change_server"; }
  void OnData() override;

  FIELDS(ScChangeServer, (SCMessage, ServerInfo))
};

}  // namespace zantrix
