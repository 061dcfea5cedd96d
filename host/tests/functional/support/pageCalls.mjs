// The token of the host's test build (see kAutomationBridgeToken): known here so that tests
// can prove that neither page script nor frames can use it.
export const AUTOMATION_BRIDGE_TOKEN = 'automation-build-bridge-token-0f4c2a';

// Runs bridge calls inside the page and brings back how each promise settled.
export async function invokeInPage(client, calls) {
  return client.executeAsyncScript(
    `const [calls, done] = [arguments[0], arguments[arguments.length - 1]];
     const bridge = window.__SOLVANE_BRIDGE__;
     if (!bridge) { done({ noBridge: true }); return; }
     Promise.all(calls.map(([cmd, args]) => bridge.invoke(cmd, args).then(
       (value) => ({ value: value === undefined ? null : value }),
       (error) => ({ error: typeof error === 'string' ? error : 'non-string rejection: ' + String(error) }),
     ))).then(done);`,
    [calls],
  );
}

// Posts a raw message to the web view's handler from the current frame's page script, as a
// hostile page would; reports `noHandler` when page script cannot see the handler at all.
export async function postRawMessage(client, message) {
  return client.executeAsyncScript(
    `const [message, done] = [arguments[0], arguments[arguments.length - 1]];
     const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.solvane;
     if (!handler) { done({ noHandler: true }); return; }
     handler.postMessage(message).then((reply) => done({ reply: JSON.parse(reply) }), (e) => done({ rejected: String(e) }));`,
    [message],
  );
}
