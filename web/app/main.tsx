import { createRoot, hydrateRoot } from 'react-dom/client';
import { applyDeferredStylesheet } from './deferredStylesheet';
import { ShellRoot } from './ShellRoot';
import '../styles/index.css';

const root = document.getElementById('root');
if (root) {
  // Nothing is drawn beyond the prerendered frame until the whole stylesheet is in force.
  void applyDeferredStylesheet().then(() => {
    // The built page carries the frame prerendered in its root element: take it over in place.
    // A page without it (the development server) renders from scratch.
    if (root.firstElementChild) hydrateRoot(root, <ShellRoot />);
    else createRoot(root).render(<ShellRoot />);
  });
}
