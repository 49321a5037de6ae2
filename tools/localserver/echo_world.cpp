/*
 * Each request is tied together by a plain name: the decoder table turns a call id into "Echo" or
 * "Shout" plus one string argument, and the handler registered under that same name reads the
 * payload and sends the answer.
 */
#include "tools/localserver/echo_world.h"

#include "platform/net/network_identity.h"
#include "tools/localserver/scripted_object.h"

namespace localserver::echo {

namespace net = platform::net;

void add_templates(platform::Scene& scene) {
  // A second call on the same scene stops here, so the template is created once.
  if (scene.find_template(kPlayerTemplate)) return;
  platform::GameObject& t = scene.create_template(kPlayerTemplate);
  t.add_component<net::NetworkIdentity>();
  t.add_component<ScriptedObject>();
}

void install(LocalServer& server) {
  add_templates(server.scene());
  server.set_player_template(kPlayerTemplate);
  server.set_request_decoder(decoder_from_table({
      {net::call_id(net::signature_hash(kEcho)), {"Echo", {net::TypeWord::String}}},
      {net::call_id(net::signature_hash(kShout)), {"Shout", {net::TypeWord::String}}},
  }));
  server.on_request("Echo", [](LocalServer& s, const Request& r) {
    net::Reader args = r.reader();
    const net::NetString text = args.read_string();
    net::Writer reply;
    // A null text is answered like an empty one, with just "echo: ".
    reply.write_string("echo: " + text.value_or(""));
    s.send_owner_call(r.connection, r.net_id, r.component_index, net::signature_hash(kTargetEcho), reply);
  });
  server.on_request("Shout", [](LocalServer& s, const Request& r) {
    net::Reader args = r.reader();
    net::Writer out;
    out.write_string(args.read_string());
    s.broadcast(r.net_id, r.component_index, net::signature_hash(kRpcShout), out);
  });
}

}  // namespace localserver::echo
