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

// Posts a raw message to the web view's handler, as a hostile page would, bypassing the bridge script.
export async function postRawMessage(client, message) {
  return client.executeAsyncScript(
    `const [message, done] = [arguments[0], arguments[arguments.length - 1]];
     const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.solvane;
     if (!handler) { done({ noHandler: true }); return; }
     handler.postMessage(message).then((reply) => done({ reply: JSON.parse(reply) }), (e) => done({ rejected: String(e) }));`,
    [message],
  );
}
